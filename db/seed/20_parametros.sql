-- The utility's adjustable values. Tipo_Dato "C" text, "N" number, "F" date
-- (dd/mm/yyyy); the value is always stored as text.
-- Values that name records of other tables hold those records' keys in the
-- form the key registry hands them out (10_tablas.sql); the reference rows
-- of an installation must carry exactly these keys (with their codes'
-- counters moved past them):
--   billing concepts (fac_conceptos, code FAC03): 0000000001 water
--     consumption, 0000000002 sewer use, 0000000003 monthly fixed charge,
--     0000000004 VMA surcharge, 0000000005 previous debt, 0000000006
--     instalments of a payment plan, 0000000007 reconnection, 0000000008
--     labour hour of budgets;
--   tax-document type of the monthly receipt (ctb_doctributario, CTB01): 001;
--   contact means (atc_medconatc_set): 0000000001 mobile number,
--     0000000002 e-mail address;
--   entries of the common-code lists (cat_tcomun, CAT00): 0000000001 and
--     0000000002, list GEN14, the property's owner and the service's holder;
--     0000000003 and 0000000004, list ALM04, the material groups "tools" and
--     "services", which are never materials of a work or a budget template;
--   identity-document types (gen_docident, GEN03): 0000000001 DNI,
--     0000000002 RUC;
--   the work of a service cut (ope_trabajos, OPE02): 0000000001;
--   the position of vehicle drivers (rhs_cargos): 0000000001.
-- The mail account and the taxpayer-lookup token belong to each
-- installation: they start empty (EML06 holds the enciphered password).
INSERT INTO prg_parametros (Id_Parametro, Grupo, Descripcion, Tipo_Dato, Valor_Parametro, Acc_Usuario) VALUES
('PRG00', 'PROGRAMA', 'VERSION DEL PROGRAMA QUE REQUIERE LA INSTALACION', 'C', '4.00.04042026', 0),
('PRG01', 'PROGRAMA', 'NOMBRE DE LA EMPRESA', 'C', 'EPS AGUAS DEL VALLE S.A.', 0),
('SEG01', 'SEGURIDAD', 'CLAVES ERRADAS AL INGRESAR ANTES DE CERRAR EL SISTEMA', 'N', '3', 0),
('SEG04', 'SEGURIDAD', 'DIAS DE VIGENCIA DE UNA CLAVE CAMBIADA', 'N', '90', 0),
('CTB01', 'CONTABILIDAD', 'TASA DEL IGV EN PORCENTAJE', 'N', '18', 0),
('API01', 'GENERALES', 'TOKEN DEL SERVICIO DE CONSULTA DE CONTRIBUYENTES', 'C', '', 0),
('GEN01', 'GENERALES', 'DEPARTAMENTO QUE SE ABRE PRIMERO EN EL ARBOL DE UBIGEOS', 'C', '13', 0),
('GEN02', 'GENERALES', 'MEDIO DE CONTACTO DE CORREO ELECTRONICO', 'C', '0000000002', 0),
('GEN03', 'GENERALES', 'MEDIO DE CONTACTO DE TELEFONO CELULAR', 'C', '0000000001', 0),
('GEN04', 'GENERALES', 'CONDICION DEL SOLICITANTE QUE SIGNIFICA PROPIETARIO', 'C', '0000000001', 0),
('GEN05', 'GENERALES', 'TIPO DE DOCUMENTO DE IDENTIDAD DEL RUC', 'C', '0000000002', 0),
('ATC01', 'ATENCION AL CLIENTE', 'CONDICION DEL PRESENTANTE QUE SIGNIFICA PROPIETARIO', 'C', '0000000001', 0),
('ATC02', 'ATENCION AL CLIENTE', 'CONDICION DEL PRESENTANTE QUE SIGNIFICA TITULAR DEL SERVICIO', 'C', '0000000002', 0),
('ATC03', 'ATENCION AL CLIENTE', 'MEDIO DE CONTACTO DE TELEFONO CELULAR', 'C', '0000000001', 0),
('ATC04', 'ATENCION AL CLIENTE', 'MEDIO DE CONTACTO DE CORREO ELECTRONICO', 'C', '0000000002', 0),
('EML02', 'CORREO', 'SERVIDOR SMTP', 'C', '', 0),
('EML03', 'CORREO', 'PUERTO DEL SERVIDOR SMTP', 'N', '465', 0),
('EML05', 'CORREO', 'USUARIO DE LA CUENTA DE CORREO', 'C', '', 0),
('EML06', 'CORREO', 'CLAVE CIFRADA DE LA CUENTA DE CORREO', 'C', '', 0),
('FAC01', 'FACTURACION', 'CONCEPTO DE CONSUMO DE AGUA', 'C', '0000000001', 0),
('FAC02', 'FACTURACION', 'CONCEPTO DE SERVICIO DE ALCANTARILLADO', 'C', '0000000002', 0),
('FAC05', 'FACTURACION', 'CONCEPTO DE CARGO FIJO MENSUAL', 'C', '0000000003', 0),
('FAC06', 'FACTURACION', 'TIPO DE DOCUMENTO DEL RECIBO PARA EL COBRO EN CAJA', 'C', '001', 0),
('FAC08', 'FACTURACION', 'CONCEPTO DE DEUDA ANTERIOR', 'C', '0000000005', 0),
('FAC11', 'FACTURACION', 'CONCEPTO DE CUOTAS DE FRACCIONAMIENTO', 'C', '0000000006', 0),
('FAC12', 'FACTURACION', 'CONCEPTO DE REPOSICION DEL SERVICIO', 'C', '0000000007', 0),
('FAC13', 'FACTURACION', 'VOLUMEN MAXIMO FACTURABLE EN METROS CUBICOS', 'N', '1000', 0),
('FAC14', 'FACTURACION', 'VALOR MAXIMO PERMITIDO DE DBO5 EN MG/L', 'N', '500', 0),
('FAC15', 'FACTURACION', 'CONCEPTO DE RECARGO POR VALORES MAXIMOS ADMISIBLES', 'C', '0000000004', 0),
('OPE02', 'OPERACIONES', 'TRABAJO DE CADA PREDIO EN LAS ORDENES DE CORTE', 'C', '0000000001', 0),
('RHS01', 'RECURSOS HUMANOS', 'CARGO DEL PERSONAL QUE CONDUCE VEHICULOS', 'C', '0000000001', 0),
('ALM01', 'ALMACEN', 'GRUPO DE MATERIAL EXCLUIDO DE TRABAJOS Y PLANTILLAS', 'C', '0000000003', 0),
('ALM02', 'ALMACEN', 'SEGUNDO GRUPO DE MATERIAL EXCLUIDO DE TRABAJOS Y PLANTILLAS', 'C', '0000000004', 0),
('PSP01', 'SOLICITUDES', 'CONCEPTO DEL PRECIO DE UNA HORA HOMBRE EN PRESUPUESTOS', 'C', '0000000008', 0),
('PSP02', 'SOLICITUDES', 'DIAS DE VALIDEZ DE UN PRESUPUESTO', 'N', '30', 0);
