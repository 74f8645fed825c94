-- Demonstration data of the collection agents and the accounting catalogues:
-- the lines of business of agents, three agents (one inactive), a chart of
-- accounts three levels deep under the seed's plan version, and cost
-- centres with movement and non-movement nodes.
INSERT INTO cat_tcomun (Id_Registro, Id_Tabla, Codigo, Desc_Larga, Desc_Corta, Estado) VALUES
  ('DAG0000001', 'CJA01', '0001', 'AGENTE BANCARIO', 'BANCARIO', 1),
  ('DAG0000002', 'CJA01', '0002', 'BODEGA O COMERCIO', 'COMERCIO', 1),
  ('DAG0000003', 'CJA01', '0003', 'FARMACIA', 'FARMACIA', 1);

-- Agents take their keys after the counter of CJA02 and move it on.
SET @agente = (SELECT IFNULL(MAX(Valor_Indice), 0) FROM prg_tablas WHERE Id_Tabla = 'CJA02');
INSERT INTO cja_agentes (Id_Agente, Tipo_Agente, Ruc, Razon_Social, Id_DocRep, NumDocRep, NomApe, IdUbigeo, Direccion,
                         RefUbica, Longitud, Latitud, NumContrato, FecInicio_Opera, Estado) VALUES
  (LPAD(@agente + 1, 10, '0'), 'DAG0000001', '20100047218', 'AGENTE SUR SAC', '0000000001', '40125896',
   'CARMEN ROJAS VILCA', '150101', 'AV. LOS HEROES 1250', 'FRENTE AL MERCADO CENTRAL', '-77.0428', '-12.0464',
   'CONV-2024-001', '2024-03-01', 1),
  (LPAD(@agente + 2, 10, '0'), 'DAG0000002', '20512345671', 'EL AGENTE DEL NORTE EIRL', '0000000001', '41236987',
   'JORGE PAREDES SOTO', '150135', 'JR. LAS FLORES 340', '', '', '', 'CONV-2024-002', '2024-06-15', 1),
  (LPAD(@agente + 3, 10, '0'), 'DAG0000003', '20605544332', 'BOTICA SAN JUAN SRL', '0000000001', '09874563',
   'ANA TORRES QUISPE', '150101', 'AV. PERU 2210', '', '', '', 'CONV-2023-010', '2023-01-10', 0);
UPDATE prg_tablas SET Valor_Indice = @agente + 3 WHERE Id_Tabla = 'CJA02';

-- Cost centres: two levels a code; "0101", "010201" and "0201" take movements.
INSERT INTO ctb_ccosto (Id_CCosto, Descripcion, Id_Padre, Movimiento, Estado) VALUES
  ('01', 'GERENCIA COMERCIAL', '', 0, 1),
  ('0101', 'FACTURACION', '01', 1, 1),
  ('0102', 'COBRANZAS', '01', 0, 1),
  ('010201', 'CAJA SEDE PRINCIPAL', '0102', 1, 1),
  ('02', 'GERENCIA DE OPERACIONES', '', 0, 1),
  ('0201', 'MANTENIMIENTO DE REDES', '02', 1, 1);

-- Accounts: title accounts of two characters, then their children.
INSERT INTO ctb_plcta (Id_Cuenta, Descripcion, Id_CtaPadre, Detalle, Id_CCosto, Documento, Id_PlanCab) VALUES
  ('10', 'EFECTIVO Y EQUIVALENTES DE EFECTIVO', '', 0, '', 0, '0000000001'),
  ('101', 'CAJA', '10', 0, '', 0, '0000000001'),
  ('1011', 'CAJA SEDE PRINCIPAL', '101', 1, '010201', 1, '0000000001'),
  ('104', 'CUENTAS CORRIENTES EN INSTITUCIONES FINANCIERAS', '10', 0, '', 0, '0000000001'),
  ('1041', 'CUENTAS CORRIENTES OPERATIVAS', '104', 1, '', 0, '0000000001'),
  ('12', 'CUENTAS POR COBRAR COMERCIALES', '', 0, '', 0, '0000000001'),
  ('121', 'FACTURAS, BOLETAS Y OTROS COMPROBANTES POR COBRAR', '12', 0, '', 0, '0000000001'),
  ('1212', 'EMITIDAS EN CARTERA', '121', 1, '0101', 1, '0000000001'),
  ('70', 'VENTAS', '', 0, '', 0, '0000000001'),
  ('704', 'PRESTACION DE SERVICIOS', '70', 0, '', 0, '0000000001'),
  ('7041', 'SERVICIO DE AGUA POTABLE', '704', 1, '0101', 1, '0000000001');
