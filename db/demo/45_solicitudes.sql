-- ---- Connection requests: request types with and without feasibility
-- studies, a few requests of the main branch waiting to be admitted, and the
-- administrator's right to admit them (SOL01). Keys follow the counters
-- found and move them on.
SELECT IFNULL(MAX(Valor_Indice), 0) INTO @tipo FROM prg_tablas WHERE Id_Tabla = 'PSP01';
SELECT IFNULL(MAX(Valor_Indice), 0) INTO @sol FROM prg_tablas WHERE Id_Tabla = 'PSP02';

INSERT INTO psp_tiposolicitud (Id_Tipo, Desc_Larga, Desc_Corta, Presupuesto, Fact_tecnica, fact_operativa,
                               fact_comercial, fact_legal, Req_Aprobacion, Estado) VALUES
  (LPAD(@tipo + 1, 10, '0'), 'NUEVA CONEXION DE AGUA POTABLE', 'CONEXION AGUA', 1, 1, 1, 1, 0, 1, 1),
  (LPAD(@tipo + 2, 10, '0'), 'NUEVA CONEXION DE ALCANTARILLADO', 'CONEXION DESAGUE', 1, 1, 1, 0, 0, 1, 1),
  (LPAD(@tipo + 3, 10, '0'), 'HABILITACION URBANA: FACTIBILIDAD DE SERVICIOS', 'HAB. URBANA', 1, 1, 1, 1, 1, 1, 1),
  (LPAD(@tipo + 4, 10, '0'), 'REUBICACION DE CAJA DE MEDIDOR', 'REUBICACION CAJA', 1, 0, 0, 0, 0, 0, 1),
  (LPAD(@tipo + 5, 10, '0'), 'CAMBIO DE NOMBRE DEL TITULAR', 'CAMBIO NOMBRE', 0, 0, 0, 0, 0, 0, 1),
  (LPAD(@tipo + 6, 10, '0'), 'AMPLIACION DE RED (YA NO SE ATIENDE)', 'AMPLIACION RED', 1, 1, 0, 0, 0, 0, 0);

INSERT INTO psp_solicitudes (Id_Solicitud, Fec_Presenta, Id_TipoSol, Id_Sucursal, Sin_Predio, Id_Predio,
                             Id_Per_Solicita, Id_Correo, Id_Celular, Id_Vinc_Sol_Prop, Id_TServ, Contenido,
                             Anotacion, Estado) VALUES
  (LPAD(@sol + 1, 10, '0'), CURDATE() - INTERVAL 6 DAY, LPAD(@tipo + 1, 10, '0'), 'S01', 0, '0000000001',
   '0000000001', '0000000002', '0000000001', '0000000001', '0000000001',
   'SOLICITA NUEVA CONEXION DE AGUA PARA VIVIENDA UNIFAMILIAR', 'PRESENTA TITULO DE PROPIEDAD', '01'),
  (LPAD(@sol + 2, 10, '0'), CURDATE() - INTERVAL 4 DAY, LPAD(@tipo + 4, 10, '0'), 'S01', 0, '0000000012',
   '0000000012', '', '', '0000000001', '0000000001',
   'SOLICITA REUBICAR LA CAJA DEL MEDIDOR POR AMPLIACION DE VEREDA', 'ADJUNTA CROQUIS', '01'),
  (LPAD(@sol + 3, 10, '0'), CURDATE() - INTERVAL 2 DAY, LPAD(@tipo + 3, 10, '0'), 'S01', 1, '',
   '0000000150', '', '', '', '0000000003',
   'FACTIBILIDAD DE AGUA Y DESAGUE PARA HABILITACION DE 40 LOTES', 'PRESENTA PLANO PERIMETRICO', '01'),
  (LPAD(@sol + 4, 10, '0'), CURDATE() - INTERVAL 1 DAY, LPAD(@tipo + 5, 10, '0'), 'S01', 0, '0000000025',
   '0000000025', '', '', '0000000001', '0000000001',
   'SOLICITA CAMBIO DE NOMBRE POR COMPRA VENTA', 'PRESENTA MINUTA', '01');

UPDATE prg_tablas SET Valor_Indice = GREATEST(IFNULL(Valor_Indice, 0), @tipo + 6) WHERE Id_Tabla = 'PSP01';
UPDATE prg_tablas SET Valor_Indice = GREATEST(IFNULL(Valor_Indice, 0), @sol + 4) WHERE Id_Tabla = 'PSP02';

INSERT INTO seg_atributos_usuario_det (Id_Atributo, Id_Usuario)
SELECT 'SOL01', 'US000' FROM DUAL
 WHERE NOT EXISTS (SELECT 1 FROM seg_atributos_usuario_det WHERE Id_Atributo = 'SOL01' AND Id_Usuario = 'US000');
