-- Customer service, for claims and emergency reports: the emergency types
-- (ATC11); at the main branch an attention request already due, with two
-- supporting files, so that a claim can be raised on it; a request already
-- turned into a claim; and an emergency report in the cadastre. The rows go
-- through the interaction save itself, which draws their keys and their
-- correlatives (the next attention request at S01 is then number 45).
-- Dates are counted back from the day the file is loaded.
SET @cat00 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'CAT00');
SET @atc11 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'ATC11');

INSERT INTO cat_tcomun (Id_Registro, Id_Tabla, Codigo, Desc_Larga, Desc_Corta, Estado)
SELECT LPAD(@cat00 + e.n, 10, '0'), 'ATC11', LPAD(@atc11 + e.n, 4, '0'), e.larga, e.corta, 1
  FROM (SELECT 1 AS n, 'ROTURA DE TUBERIA DE AGUA' AS larga, 'ROTURA' AS corta
        UNION ALL SELECT 2, 'FUGA DE AGUA EN LA VIA PUBLICA', 'FUGA'
        UNION ALL SELECT 3, 'ATORO O REBOSE DE DESAGUE', 'ATORO'
        UNION ALL SELECT 4, 'BUZON SIN TAPA', 'BUZON') e;
SET @rotura = LPAD(@cat00 + 1, 10, '0');
UPDATE prg_tablas t
  JOIN (SELECT 'CAT00' AS c, @cat00 + 4 AS v UNION ALL SELECT 'ATC11', @atc11 + 4) k
    ON t.Id_Tabla = k.c
   SET t.Valor_Indice = GREATEST(IFNULL(t.Valor_Indice, 0), k.v);

SET @presencial = (SELECT MIN(Id_Registro) FROM cat_tcomun WHERE Id_Tabla = 'ATC06' AND Desc_Corta = 'PRESENCIAL');
SET @telefonica = (SELECT MIN(Id_Registro) FROM cat_tcomun WHERE Id_Tabla = 'ATC06' AND Desc_Corta = 'TELEFONICA');
SET @normal = (SELECT MIN(Id_Registro) FROM cat_tcomun WHERE Id_Tabla = 'ATC07' AND Desc_Corta = 'NORMAL');
SET @urgente = (SELECT MIN(Id_Registro) FROM cat_tcomun WHERE Id_Tabla = 'ATC07' AND Desc_Corta = 'URGENTE');
SET @presion = (SELECT MIN(Id_Registro) FROM atc_problem_solatenc WHERE Tipo = 'D' AND Descripcion = 'EL AGUA LLEGA CON POCA PRESION');
SET @consumo = (SELECT MIN(Id_Registro) FROM atc_problem_solatenc WHERE Tipo = 'D' AND Descripcion = 'CONSUMO FACTURADO MAYOR AL HABITUAL');
SET @cel2 = (SELECT MIN(Id_Registro) FROM atc_contactos WHERE Id_Tabla = 'GEN12' AND Id_Vinculo = '0000000002' AND Id_MContac = '0000000001');
SET @mail2 = (SELECT MIN(Id_Registro) FROM atc_contactos WHERE Id_Tabla = 'GEN12' AND Id_Vinculo = '0000000002' AND Id_MContac = '0000000002');
SET @cel3 = (SELECT MIN(Id_Registro) FROM atc_contactos WHERE Id_Tabla = 'GEN12' AND Id_Vinculo = '0000000003' AND Id_MContac = '0000000001');
SET @mail3 = (SELECT MIN(Id_Registro) FROM atc_contactos WHERE Id_Tabla = 'GEN12' AND Id_Vinculo = '0000000003' AND Id_MContac = '0000000002');
SET @cel4 = (SELECT MIN(Id_Registro) FROM atc_contactos WHERE Id_Tabla = 'GEN12' AND Id_Vinculo = '0000000004' AND Id_MContac = '0000000001');
SET @mail4 = (SELECT MIN(Id_Registro) FROM atc_contactos WHERE Id_Tabla = 'GEN12' AND Id_Vinculo = '0000000004' AND Id_MContac = '0000000002');
SET @x = 'XXXXXXXXXXX';

-- The request already due: registered ten days ago at 09:00 by the
-- administrator's staff record, low pressure, due three days later.
SET @f1 = CURDATE() - INTERVAL 10 DAY;
CALL atc_grabar_interaccion(1, '001', '', '001', @x, @x, @x, '0000000001', 'S01', @f1, 540, @normal, @presencial,
    '00000002', '0000000002', '0000000001', '0000000002', @presion, 'POCA PRESION EN LAS MANANAS', '01010102',
    @mail2, @cel2, @cel2, '', '', 1, '', '', '', '', '', '', '', @f1 + INTERVAL 3 DAY, 540, '', '', '', '',
    '', 0, '', 0, '', '', 0, '', 0);
SET @r1 = (SELECT MIN(Id_Registro) FROM atc_interaccion_registros
            WHERE Id_SucAtencion = 'S01' AND BrevDescProb = 'POCA PRESION EN LAS MANANAS');

-- Its two supporting files, small PDF documents.
CALL prg_tomar_indice('GEN09', @a1);
CALL prg_tomar_indice('GEN09', @a2);
INSERT INTO gen_archivos (Id_Registro, Tabla_Origen, Id_Origen, Titulo_Archivo, Anotacion_Archivo, Id_TipoArc, Archivo)
SELECT a.k, 'ATC10', @r1, a.titulo, a.nota, '0000000001',
       CONCAT('%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n',
              '2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n',
              '3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]/Contents 4 0 R',
              '/Resources<</Font<</F1<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>>>>>>>endobj\n',
              '4 0 obj<</Length 60>>stream\nBT /F1 18 Tf 72 760 Td (', a.titulo, ') Tj ET\nendstream endobj\n',
              'trailer<</Root 1 0 R>>\n%%EOF\n')
  FROM (SELECT @a1 AS k, 'CARTA DEL CLIENTE' AS titulo, 'PRESENTADA EN VENTANILLA' AS nota
        UNION ALL SELECT @a2, 'FOTO DEL CAUDAL EN EL GRIFO', 'TOMADA POR EL CLIENTE') a;

-- A request of twenty days ago on a high bill, claimed five days ago at
-- 10:00 with fifteen claim days: the same row, now kind 002.
SET @f2 = CURDATE() - INTERVAL 20 DAY;
SET @c2 = CURDATE() - INTERVAL 5 DAY;
CALL atc_grabar_interaccion(1, '001', '', '001', @x, @x, @x, '0000000001', 'S01', @f2, 600, @urgente, @telefonica,
    '00000003', '0000000003', '0000000001', '0000000003', @consumo, 'RECIBO DEL MES CON CONSUMO ELEVADO', '01010101',
    @mail3, @cel3, @cel3, '', '', 1, '', '', '', '', '', '', '', @f2 + INTERVAL 1 DAY, 600, '', '', '', '',
    '', 0, '', 0, '', '', 0, '', 0);
SET @r2 = (SELECT MIN(Id_Registro) FROM atc_interaccion_registros
            WHERE Id_SucAtencion = 'S01' AND BrevDescProb = 'RECIBO DEL MES CON CONSUMO ELEVADO');
SET @s2 = (SELECT Id_Solicitud FROM atc_interaccion_registros WHERE Id_Registro = @r2);
CALL atc_grabar_interaccion(0, '002', @r2, '002', @s2, @x, @x, '0000000001', 'S01', @f2, 600, @urgente, @telefonica,
    '00000003', '0000000003', '0000000001', '0000000003', @consumo, 'RECIBO DEL MES CON CONSUMO ELEVADO', '01010101',
    @mail3, @cel3, @cel3, '0000000001', '', 1, '', '', '', '', '', '', '', @f2 + INTERVAL 1 DAY, 600,
    'EL MEDIDOR FUE CAMBIADO Y EL CONSUMO NO CORRESPONDE', '', 'S', 'S', '', 0, '', 0, '', @c2, 600,
    @c2 + INTERVAL 15 DAY, 600);

-- An emergency report of yesterday at 21:30: a broken pipe on a street of
-- the main district, due at once.
SET @f3 = CURDATE() - INTERVAL 1 DAY;
CALL atc_grabar_interaccion(1, '003', '', '003', @x, @x, @x, '0000000001', 'S01', @f3, 1290, @urgente, @telefonica,
    '', '', '', '0000000004', @rotura, 'AGUA SALIENDO DE LA PISTA', '', @mail4, @cel4, @cel4, 'US000', @rotura, 1,
    'AVENIDA LOS ALAMOS', 'ESQUINA CON LAS BEGONIAS, FRENTE A LA BODEGA', '150101', 'S0001', 'Z000000001',
    'V000000001', 'M000000001', @f3, 1290, 'AGUA SALIENDO DE LA PISTA', '', 'N', 'N', '', 0, '', 0, '', '', 0, '', 0);
